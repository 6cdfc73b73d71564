/*
 * The name lives in a service and not in the component, so every ShareData reads the same one.
 */
#include "game/core/save/share_data.h"

#include "engine/scene/system.h"

REGISTER_COMPONENT(ShareData);

namespace {

struct SignedIn : Service<SignedIn> {
    std::string loginName;
};

REGISTER_SYSTEM(SignedIn, SystemOrder::Game);

}  // namespace

void ShareData::Describe(Schema<ShareData>& schema) {
    schema.Operation("SetLoginName", +[](ShareData&, std::string name) { SetLoginName(std::move(name)); });
    schema.Status("loginName", [](ShareData&) { return GetLoginName(); });
}

void ShareData::SetLoginName(std::string name) { SignedIn::Get().loginName = std::move(name); }

// This refers to the service's own string, so copy it to notice a later change.
const std::string& ShareData::GetLoginName() { return SignedIn::Get().loginName; }
