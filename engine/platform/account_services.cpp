/*
 * Answers each account call at once, before it returns, through one of its two callbacks, chosen
 * by whether an Outage for that call is alive.
 */
#include "engine/platform/account_services.h"

#include <map>

namespace AccountServices {
namespace {

// A count, not a flag: with two outages of one call, it fails until both are gone.
std::map<Call, int> outages;

void Answer(Call call, const Callback& onSuccess, const Callback& onFailure) {
    const Callback& answer = outages[call] > 0 ? onFailure : onSuccess;
    if (answer) answer();
}

}  // namespace

void Initialize(const Callback& onSuccess, const Callback& onFailure) {
    Answer(Call::Initialize, onSuccess, onFailure);
}

void LogInWithDevice(const Callback& onSuccess, const Callback& onFailure) {
    Answer(Call::LogInWithDevice, onSuccess, onFailure);
}

void ShowRealNameView(const Callback& onSuccess, const Callback& onFailure) {
    Answer(Call::ShowRealNameView, onSuccess, onFailure);
}

Outage::Outage(Call call) : _call(call) { ++outages[call]; }

Outage::~Outage() { --outages[_call]; }

}  // namespace AccountServices
