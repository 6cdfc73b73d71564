#include "game/story_scenes/prologue_behavior.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/ink/story.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_controller.h"
#include "game/core/flow/loading.h"
#include "game/core/input/input_manager.h"
#include "game/narrative/languages_data.h"
#include "game/narrative/localization_manager.h"

REGISTER_COMPONENT(PrologueBehavior);

namespace {

constexpr float kUncoverTime = 2.5f;
constexpr float kPromptInTime = 0.1f;
constexpr float kPromptOutTime = 0.5f;

}  // namespace

void PrologueBehavior::Describe(Schema<PrologueBehavior>& schema) {
    schema.Field("m_Panel", &PrologueBehavior::m_Panel).Required();
    schema.Field("m_AnimState", &PrologueBehavior::m_AnimState).Required();
    schema.Field("audioPrologue", &PrologueBehavior::audioPrologue);
    schema.Field("texts", &PrologueBehavior::texts);
    schema.Field("inkTextsTag", &PrologueBehavior::inkTextsTag);
    schema.Field("m_NextScene", &PrologueBehavior::m_NextScene);
    schema.Field("m_InputManager", &PrologueBehavior::m_InputManager).Required();
    schema.Field("m_SkipCanvas", &PrologueBehavior::m_SkipCanvas).Required();
    schema.Field("fillImage", &PrologueBehavior::fillImage).Required();
    schema.Field("uiPopTime", &PrologueBehavior::uiPopTime);
    schema.Field("timeToSkip", &PrologueBehavior::timeToSkip);
    schema.Status("hasSkippedPrologue", &PrologueBehavior::hasSkippedPrologue);
    schema.Operation("PlayAudio", &PrologueBehavior::PlayAudio);
    schema.Operation("InspectorChangeScene", &PrologueBehavior::InspectorChangeScene);
}

void PrologueBehavior::PrologueTextTag::Describe(Schema<PrologueTextTag>& schema) {
    schema.Field("p_knotTag", &PrologueTextTag::p_knotTag).Required();
    schema.Field("p_stitch", &PrologueTextTag::p_stitch).Required();
}

void PrologueBehavior::OnLoaded() {
    Require(inkTextsTag.size() >= texts.size(), "every text needs an entry in inkTextsTag");
}

void PrologueBehavior::Start() {
    Loading::Instance()->FadeLoadingLogo(true);
    Quellmark::Fade::FadeController::Instance()->FadeOut(kUncoverTime, [self = Ref(this)] {
        if (self) self->OnFadeComplete();
    });
    m_SkipCanvas->alpha = 0.0f;
    if (const auto* language = LocalizationManager::Instance()->CurrentLanguage) SetJson(language->Ink);
}

void PrologueBehavior::SetJson(const Asset<InkFile>& json) {
    story = json->Build();
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->text = GetStoryText(inkTextsTag[i].p_knotTag, inkTextsTag[i].p_stitch);
}

std::string PrologueBehavior::GetStoryText(std::string_view knot, std::string_view stitch) {
    return story && story->ChoosePath(fmt::format("{}.{}", knot, stitch)) ? story->ContinueMaximally() : "";
}

void PrologueBehavior::OnFadeComplete() {
    m_Panel->SetActive(true);
    m_AnimState->SetEnabled(true);
    Loading::Instance()->LoadAsync(m_NextScene);
}

void PrologueBehavior::PlayAudio() { audioPrologue->Play(); }

void PrologueBehavior::ChangeScene(std::string_view) { Loading::Instance()->ActivateLoadedScene(true); }

void PrologueBehavior::Update() {
    m_InputManager->UpdatePrologueScene();
    if (!hasSkippedPrologue && Input::AnyKeyPressed() && !_skipOffer.IsRunning())
        _skipOffer = StartRoutine(OfferSkip());
}

Routine PrologueBehavior::OfferSkip() {
    co_await FadePrompt(1.0f, kPromptInTime);
    fillImage->Object().SetActive(true);

    float held = 0.0f;
    for (float idle = 0.0f; idle < uiPopTime; co_await NextFrame()) {
        idle += Time::RealDelta();
        if (!Input::AnyKeyHeld()) continue;
        idle = 0.0f;
        held += Time::RealDelta();
        fillImage->fillAmount = Progress(held, timeToSkip);
        if (held < timeToSkip) continue;

        hasSkippedPrologue = true;
        // A key held from the very start gets here before the next scene has begun to load.
        co_await Until([this] { return m_Panel->IsActive(); });
        ChangeScene(m_NextScene);
        co_return;
    }

    fillImage->fillAmount = 0.0f;
    fillImage->Object().SetActive(false);
    co_await FadePrompt(0.0f, kPromptOutTime);
}

Routine PrologueBehavior::FadePrompt(float alpha, float duration) {
    return OverRealTime(
        duration, [this, alpha, from = m_SkipCanvas->alpha](float t) { m_SkipCanvas->alpha = Lerp(from, alpha, t); });
}
