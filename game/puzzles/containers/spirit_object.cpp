/*
 * Holds spirits in slots, takes them from the heroine and gives them back. A spirit's index in
 * `spirits` is also its slot, so each change to the list is followed by a recolouring, at once or
 * through the fade. AddSpirit starts a fade that ends with the spirit inactive below the
 * container, and Release undoes that at the slot. Apart from this, a trigger registers the
 * container with the heroine, and the OnPlayer routine keeps watching until she is gone.
 * ResetObject, OnDisable and that routine all end the visit through ForgetPlayer.
 */
#include "game/puzzles/containers/spirit_object.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/framework/level_editor.h"
#include "game/core/framework/tags.h"
#include "game/heroine/player_controller.h"
#include "game/puzzles/activation/set_trigger_animation.h"
#include "game/puzzles/containers/distance_check.h"
#include "game/puzzles/spirits/spirit.h"
#include "game/puzzles/spirits/spirits_manager.h"

REGISTER_COMPONENT(SpiritObject);

void SpiritObject::Describe(Schema<SpiritObject>& schema) {
    using Self = SpiritObject;
    schema.Field("spirits", &Self::spirits);
    schema.Field("maxSpirits", &Self::maxSpirits);
    schema.Field("canUseKinematic", &Self::canUseKinematic);
    schema.Field("canUseEnergy", &Self::canUseEnergy);
    schema.Field("caUseSize", &Self::caUseSize);
    schema.Field("blockInteract", &Self::blockInteract);
    schema.Field("type", &Self::type);
    schema.Field("typeSize", &Self::typeSize);
    schema.Field("momentaneosTime", &Self::momentaneosTime);
    schema.Field("momentaneosTimeSize", &Self::momentaneosTimeSize);
    schema.Field("_timeToDisappearSpirit", &Self::_timeToDisappearSpirit);
    schema.Field("spiritsSlots", &Self::spiritsSlots).Required();
    schema.Field("defaultSlotColor", &Self::defaultSlotColor);
    schema.Field("triggerCollider", &Self::triggerCollider);
    schema.Field("physicalCollider", &Self::physicalCollider);
    schema.Field("playerEffectCollider", &Self::playerEffectCollider);
    schema.Field("spiritInteractionArea", &Self::spiritInteractionArea);
    schema.Field("playerSpiritPosition", &Self::playerSpiritPosition).Required();
    schema.Field("_sizePlayerSpirit", &Self::_sizePlayerSpirit);
    schema.Field("setTriggerAnimation", &Self::setTriggerAnimation);
    schema.Field("setAnimStateEffect", &Self::setAnimStateEffect);
    schema.Field("initialEnergy", &Self::initialEnergy);
    schema.Field("initialKinematic", &Self::initialKinematic);
    schema.Field("initialSize", &Self::initialSize);
    schema.Status("_onPlayer", &Self::_onPlayer);
    schema.Status("CanPutInSpirit", &Self::CanPutInSpirit);
    schema.Status("CanRemoveSpirit", &Self::CanRemoveSpirit);
    schema.Operation("AddSpirit", &Self::AddSpirit);
    schema.Operation("RemoveSpirit", &Self::RemoveSpirit);
    schema.Operation("RemoveSpiritAfterTime", &Self::RemoveSpiritAfterTime);
    schema.Operation("DeleteSpiritWhenAbsorbed", &Self::DeleteSpiritWhenAbsorbed);
    schema.Operation("RemoveAllSpirits", &Self::RemoveAllSpirits);
    schema.Operation("ResetObject", &Self::ResetObject);
    schema.Operation("SetBlockInteract", &Self::SetBlockInteract);
    schema.Operation("SetSpiritObjectType", &Self::SetSpiritObjectType);
    schema.Operation("SetSpiritObjectCanEnergy", &Self::SetSpiritObjectCanEnergy);
    schema.Operation("SetSpiritObjectCanKinematic", &Self::SetSpiritObjectCanKinematic);
    schema.Operation("SetSpiritObjectCanSize", &Self::SetSpiritObjectCanSize);
}

void SpiritObject::Awake() {
    // Slots are indexed by spirit without further checks, so there must be enough for the limit
    // and for the spirits present at the start: a limit of 1 with two initial spirits needs two
    // slots.
    Require(std::ssize(spiritsSlots) >= std::max<int>(maxSpirits, std::ssize(spirits)), "has fewer slots than spirits");
    if (!triggerCollider) triggerCollider = Get<BoxCollider>();
    for (DistanceCheck* check : Object().GetAll<DistanceCheck>()) m_DistanceCheck.push_back(check);
    // Those that begin inside are inactive, and have not woken.
    for (const Ref<Spirit>& spirit : spirits) spirit->Initialize();
    RedrawSlots();
}

void SpiritObject::SetInitialVariables() {
    // ResetObject restores this copy, so it has to be taken before spirits come or go.
    _spiritsReset = spirits;
    _initialBlockInteract = blockInteract;
}

void SpiritObject::ResetObject() {
    // Stops a running fade, which would otherwise go on to hide its spirit, and also the watch
    // over the heroine, which is why ForgetPlayer has to be called by hand below.
    StopAllRoutines();
    // Restored back to front: a saved A, B returns as B, A, and RemoveSpirit, which takes the
    // last, then gives out A first.
    spirits.assign(_spiritsReset.rbegin(), _spiritsReset.rend());
    // RedrawSlots reads through each reference, so empty ones have to go first.
    std::erase(spirits, Ref<Spirit>());
    RedrawSlots();
    ForgetPlayer();
}

bool SpiritObject::Accepts(SpiritType kind) const {
    switch (kind) {
        case SpiritType::SIZE: return caUseSize;
        case SpiritType::ENERGY: return canUseEnergy;
        case SpiritType::KINETIC: return canUseKinematic;
    }
    return false;
}

bool SpiritObject::HasPlaceFor(const Spirit& spirit) const {
    return !IsPuttingIn() && !blockInteract && std::ssize(spirits) < maxSpirits && Accepts(spirit.GetSpiritType());
}

bool SpiritObject::Holds(SpiritType kind) const {
    return std::ranges::any_of(spirits, [kind](const Ref<Spirit>& held) { return held->GetSpiritType() == kind; });
}

// Asks about the heroine's selected spirit, not about what this container holds.
bool SpiritObject::ThereAreSpirit() const { return SpiritsManager::OfPlayer().SelectedSpirit() != nullptr; }

// Fullness is not considered here, unlike in HasPlaceFor.
bool SpiritObject::CanUsePlayerCurrentSpirit() const {
    const Spirit* selected = SpiritsManager::OfPlayer().SelectedSpirit();
    return selected && Accepts(selected->GetSpiritType()) && !blockInteract;
}

bool SpiritObject::CanRemoveSpirit() const { return !spirits.empty() && !IsPuttingIn() && !blockInteract; }

// CanRemoveSpirit is virtual, so a container that answers false there gives nothing through
// RemoveSpirit. RemoveSpiritAfterTime does not ask and can still empty it.
bool SpiritObject::CanGiveSpiritToPlayer() const { return CanRemoveSpirit() && !SpiritsManager::OfPlayer().IsFull(); }

void SpiritObject::AddSpirit(Spirit& spirit, bool withAnimation) {
    if (!HasPlaceFor(spirit)) return;
    SpiritsManager::OfPlayer().RemoveSpirit(spirit);

    // Taken before the spirit is added, this is the first free slot: with one spirit held it is 1.
    // HasPlaceFor has kept it below `maxSpirits`, and Awake has made sure of a slot for it.
    const int index = static_cast<int>(spirits.size());
    spirits.push_back(&spirit);
    spirit.SetState(SpiritState::WITH_OBJECT);
    spirit.positionTarget = &spiritsSlots[index]->Object();
    Restart(disappearSpiritCoroutine, DisappearSpirit(index, withAnimation ? _timeToDisappearSpirit : 0.0f));
}

Routine SpiritObject::DisappearSpirit(int index, float duration) {
    // The routine keeps its own reference, since the list may change while the fade runs.
    const Ref<Spirit> spirit = spirits[index];
    const Color color = spirit->GetOriginalColor();
    co_await Over(duration, [&](float t) {
        spirit->SetColor(Lerp(color, WithAlpha(color, 0.0f), t));
        spirit->SetSpiritColor(1.0f - t);
        // The slot takes on the colour as the spirit loses it; at t = 0.5 both are halfway.
        spiritsSlots[index]->color = Lerp(defaultSlotColor, color, t);
    });
    // From here the spirit travels with the container, until TakeFromSlot detaches it.
    spirit->Object().SetParent(&Object());
    spirit->Object().SetActive(false);
}

void SpiritObject::RemoveSpirit() {
    // Checked before anything is released, so a spirit does not leave its slot when the heroine
    // has no room for it.
    if (!CanGiveSpiritToPlayer()) return;
    SpiritsManager::OfPlayer().GetFreeSpirit(Release(static_cast<int>(spirits.size()) - 1));
}

void SpiritObject::RemoveSpiritAfterTime(SpiritType kind) {
    // LastIndexOf would give -1 for an empty list.
    if (IsPuttingIn() || spirits.empty()) return;
    Spirit& spirit = Release(LastIndexOf(kind));
    PlacePreviewPoint();
    spirit.positionTarget = playerSpiritPosition;
    // If she is not in the zone, the spirit stays free, with the preview point as its target.
    if (IsPlayerInside()) spirit.AddSpiritToPlayer();
}

void SpiritObject::DeleteSpiritWhenAbsorbed(SpiritType kind) {
    if (IsPuttingIn() || spirits.empty()) return;
    // TakeFromSlot and not Release, since an absorbed spirit must not fade in again.
    Spirit& spirit = TakeFromSlot(LastIndexOf(kind));
    // One that began inside a container is simply switched off; the others are set free but marked
    // as deactivated.
    if (spirit.originalSpiritState == SpiritState::WITH_OBJECT) {
        spirit.Object().SetActive(false);
        return;
    }
    spirit.SetState(SpiritState::FREE);
    spirit.StopParticles();
    spirit.desactivated = true;
}

// Asks for no permission: neither `blockInteract` nor a heroine without room holds the spirits
// back.
void SpiritObject::RemoveAllSpirits() {
    // Or the fade would go on to swallow a spirit that has just been set free.
    disappearSpiritCoroutine.Stop();
    while (!spirits.empty()) Release(static_cast<int>(spirits.size()) - 1);
}

/// 0 if it holds none of that kind.
int SpiritObject::LastIndexOf(SpiritType kind) const {
    // Searches from the newest: with ENERGY, SIZE, ENERGY held, ENERGY gives 2 and SIZE gives 1.
    int index = static_cast<int>(spirits.size()) - 1;
    while (index > 0 && spirits[index]->GetSpiritType() != kind) --index;
    return index;
}

Spirit& SpiritObject::TakeFromSlot(int index) {
    Spirit& spirit = *spirits[index];
    // Later spirits move down a slot: taking B out of A, B, C puts C in slot 1, hence the redraw.
    spirits.erase(spirits.begin() + index);
    RedrawSlots();
    spirit.Object().SetParent(nullptr);
    // The container may have turned or changed its scale around it.
    spirit.Object().SetLocal(spirit.Object().LocalPosition3(), 0.0f, Vec3(1.0f));
    return spirit;
}

/// The spirit fades in at its slot, free.
Spirit& SpiritObject::Release(int index) {
    Spirit& spirit = TakeFromSlot(index);
    // `index` still names the slot that the spirit came from, since only the list of spirits has
    // shrunk. The spirit is moved before it is activated, so that it shows up there.
    spirit.MoveTo(spiritsSlots[index]->Object());
    spirit.Object().SetActive(true);
    spirit.AppearSpirit();
    spirit.SetState(SpiritState::FREE);
    return spirit;
}

void SpiritObject::RedrawSlots() {
    for (size_t i = 0; i < spiritsSlots.size(); ++i) {
        spiritsSlots[i]->color = i < spirits.size() ? spirits[i]->GetOriginalColor() : defaultSlotColor;
    }
}

void SpiritObject::Selected() {
    if (setAnimStateEffect) setAnimStateEffect->PlayAnimOn();
}

void SpiritObject::Unselected() {
    if (setAnimStateEffect) setAnimStateEffect->PlayAnimOff();
    // OnPlayer may have pointed the selected spirit at the preview point, so the targets are set
    // anew.
    SpiritsManager::OfPlayer().SetSpiritsTarget();
}

void SpiritObject::SetTriggerColliderSize(Vec2 size) {
    // Repeats the lookup from Awake, so that a size can be set before the container has woken.
    if (!triggerCollider) triggerCollider = Get<BoxCollider>();
    triggerCollider->SetSize(size * spiritInteractionArea);
}

void SpiritObject::PlacePreviewPoint() {
    // Measured afresh at each call, since the collider may have changed size. With a height of 2
    // and a `_sizePlayerSpirit` of 0.5, the point lies 1.5 above the container.
    const float halfHeight = physicalCollider ? physicalCollider->Bounds().Extents().y : 0.0f;
    playerSpiritPosition->SetPosition(Position() + kUp * (_sizePlayerSpirit + halfHeight));
}

void SpiritObject::OnTriggerEnter(Collider& other) {
    // The flag keeps her from being registered twice while a visit lasts.
    if (_onPlayer || !other.HasTag(tags::Player)) return;
    LevelEditor::instance->player->AddSpiritObject(*this);
    _onPlayer = true;
    Restart(_onPlayerCoroutine, OnPlayer());
}

void SpiritObject::OnDisable() {
    _onPlayerCoroutine.Stop();
    // ForgetPlayer reads through both pointers, and either may already be gone when a level is
    // torn down.
    if (_onPlayer && LevelEditor::instance && LevelEditor::instance->player) ForgetPlayer();
}

Routine SpiritObject::OnPlayer() {
    do {
        co_await NextFixedStep();
        PlacePreviewPoint();
        // The selected spirit is used unchecked, so CanPutInSpirit, overrides included, must
        // answer false when nothing is selected.
        if (CanPutInSpirit()) SpiritsManager::OfPlayer().SelectedSpirit()->positionTarget = playerSpiritPosition;
    } while (IsPlayerInside());
    ForgetPlayer();
}

bool SpiritObject::IsPlayerInside() const {
    const SceneObject& player = LevelEditor::instance->player->Object();
    Collider* buffer[2];
    return std::ranges::any_of(Physics::OverlapAll(*triggerCollider, LayerMask::Of({layers::Player}), buffer),
                               [&](const Collider* found) { return &found->Object() == &player; });
}

void SpiritObject::ForgetPlayer() {
    _onPlayer = false;
    // ResetObject comes here even without a visit, so this call has to cope with a container that
    // was not registered.
    LevelEditor::instance->player->RemoveSpiritObject(*this);
    SpiritsManager::OfPlayer().SetSpiritsTarget();
}
