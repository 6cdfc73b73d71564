#pragma once

#include <functional>

/// The publisher's account services. This build has no server: each call answers at once, with success.
namespace AccountServices {

using Callback = std::function<void()>;

void Initialize(const Callback& onSuccess, const Callback& onFailure);
void LogInWithDevice(const Callback& onSuccess, const Callback& onFailure);
void ShowRealNameView(const Callback& onSuccess, const Callback& onFailure);

enum class Call { Initialize, LogInWithDevice, ShowRealNameView };

/// Makes one of the calls fail for as long as it lives.
class Outage {
public:
    explicit Outage(Call call);
    ~Outage();
    Outage(const Outage&) = delete;
    Outage& operator=(const Outage&) = delete;

private:
    Call _call;
};

}  // namespace AccountServices
