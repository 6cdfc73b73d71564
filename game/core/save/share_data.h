#pragma once

#include "engine/scene/component.h"

/// Carries the signed-in account's name from the sign-in scene to the rest of the run.
class ShareData : public Component {
public:
    static void Describe(Schema<ShareData>& schema);

    static void SetLoginName(std::string name);
    /// Empty until someone signs in.
    static const std::string& GetLoginName();

private:
    void Start() override { Object().MakePersistent(); }
};
