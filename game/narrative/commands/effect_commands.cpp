// The commands that play sounds, particles, lights and shader effects.

#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_controller.h"
#include "game/effects/set_global_shader_variable.h"
#include "game/effects/set_global_shader_variable_animation.h"
#include "game/narrative/commands/instant_command.h"

namespace Quellmark::Corvane::FlowCommands {

namespace {

/// Fast at first, and slow at the end.
float EaseOutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }

}  // namespace

// Flowchart steps that start or stop sounds and particles, change the music, and tween lights,
// text colours and global shader floats. Describe ties the fields to the data, GetSummary gives a
// short label, and the work happens in Perform or OnEnter. The InstantCommand types let the block
// go on as soon as Perform returns, even if a tween is still running. The two FlowCommand types
// have a waitToContinue flag instead, and must call Continue themselves on both paths. Targets
// marked Required are used without a null check, while the summaries allow for a missing one.
class PlayEventAudioCommand : public InstantCommand {
public:
    static void Describe(Schema<PlayEventAudioCommand>& schema) {
        schema.Field("sfx_SOUND", &PlayEventAudioCommand::sfx_SOUND).Required();
    }

    std::string GetSummary() const override { return NameOr(sfx_SOUND, "Null"); }

private:
    void Perform() override { sfx_SOUND->Play(); }

    Ref<SoundEmitter> sfx_SOUND;
};

REGISTER_COMMAND(PlayEventAudioCommand, "Corvane", "Play Event Audio", "Play an event's audio");

class StopEventAudioCommand : public InstantCommand {
public:
    static void Describe(Schema<StopEventAudioCommand>& schema) {
        schema.Field("sfx_SOUND", &StopEventAudioCommand::sfx_SOUND).Required();
    }

    std::string GetSummary() const override { return NameOr(sfx_SOUND, "Null"); }

private:
    void Perform() override { sfx_SOUND->Stop(); }

    Ref<SoundEmitter> sfx_SOUND;
};

REGISTER_COMMAND(StopEventAudioCommand, "Corvane", "Stop Event Audio", "Stop an event's audio");

class ChangeMusicParameterCommand : public InstantCommand {
public:
    static void Describe(Schema<ChangeMusicParameterCommand>& schema) {
        schema.Field("audioController", &ChangeMusicParameterCommand::audioController).Required();
        schema.Field("value", &ChangeMusicParameterCommand::value).Required();
    }

    std::string GetSummary() const override { return value.empty() ? "Null" : value; }

private:
    // The whole setting travels as one string, passed on as it was entered; nothing here parses it
    // or checks it.
    void Perform() override { audioController->ChangeMusicSpecificParameters(value); }

    Ref<AudioController> audioController;
    std::string value;
};

REGISTER_COMMAND(ChangeMusicParameterCommand, "Corvane", "Change Music Parameter",
                 "Change music paramenter to a specific value");

class PlayParticleCommand : public InstantCommand {
public:
    static void Describe(Schema<PlayParticleCommand>& schema) {
        schema.Field("particle", &PlayParticleCommand::particle).Required();
    }

    std::string GetSummary() const override { return NameOr(particle, "null"); }

private:
    void Perform() override { particle->Play(); }

    Ref<ParticleSystem> particle;
};

REGISTER_COMMAND(PlayParticleCommand, "Corvane", "Play Particle", "Play a Particle");

class StopParticleCommand : public InstantCommand {
public:
    static void Describe(Schema<StopParticleCommand>& schema) {
        schema.Field("particle", &StopParticleCommand::particle).Required();
    }

    std::string GetSummary() const override { return NameOr(particle, "Null"); }

private:
    void Perform() override { particle->Stop(); }

    Ref<ParticleSystem> particle;
};

REGISTER_COMMAND(StopParticleCommand, "Corvane", "Stop Particle", "Stop Particle");

class LightIntencityTweenCommand : public InstantCommand {
public:
    static void Describe(Schema<LightIntencityTweenCommand>& schema) {
        schema.Field("lightObject", &LightIntencityTweenCommand::lightObject).Required();
        schema.Field("from", &LightIntencityTweenCommand::from);
        schema.Field("to", &LightIntencityTweenCommand::to);
        schema.Field("duration", &LightIntencityTweenCommand::duration);
    }

    std::string GetSummary() const override { return NameOr(lightObject, "null"); }

private:
    // Only starts the tween. InstantCommand::OnEnter calls Continue straight after, so the next
    // command runs while the light is still changing.
    void Perform() override {
        // The easing bends t before the Lerp, so most of the change comes early. With from 2 and
        // to 10, t = 0.1 eases to 0.5 and gives 6, and t = 0.5 eases to about 0.97 and gives 9.75.
        // At t = 1 the easing returns exactly 1, so the light ends on the value of to and not just
        // short of it.
        StartRoutine(Over(duration, [this](float t) { TweenOnUpdateCallBack(Lerp(from, to, EaseOutExpo(t))); }));
    }

    // Runs on every step of the routine, so lightObject has to stay valid until the tween ends and
    // not just while Perform runs.
    void TweenOnUpdateCallBack(float intensity) { lightObject->intensity = intensity; }

    Ref<Light> lightObject;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
};

REGISTER_COMMAND(LightIntencityTweenCommand, "Corvane", "Light Intencity Tween", "Do a tween in the light's intencity");

class TextFadeInFadeOutCommand : public FlowCommand {
public:
    static void Describe(Schema<TextFadeInFadeOutCommand>& schema) {
        schema.Field("text", &TextFadeInFadeOutCommand::text).Required();
        schema.Field("initialColor", &TextFadeInFadeOutCommand::initialColor);
        schema.Field("finalColor", &TextFadeInFadeOutCommand::finalColor);
        schema.Field("duration", &TextFadeInFadeOutCommand::duration);
        schema.Field("waitToContinue", &TextFadeInFadeOutCommand::waitToContinue);
    }

    std::string GetSummary() const override { return NameOr(text, "null"); }

private:
    // Builds one fade and then either hands it to ContinueAfter or runs it beside the block.
    // Continue must be reached on both paths, or the block would stop at this command.
    void OnEnter() override {
        // The lambda reads the text and both colours through this at each step, so a change to
        // those fields during the fade shows at once.
        Routine fade =
            Over(duration, [this](float t) { text->color = Lerp(initialColor, finalColor, EaseOutExpo(t)); });
        // The early return matters: falling through would start a routine that has already been
        // moved from and would continue the block too soon.
        if (waitToContinue) return ContinueAfter(std::move(fade));
        StartRoutine(std::move(fade));
        Continue();
    }

    Ref<Text> text;
    // With the defaults the text goes from clear to white, a fade in. Swapping the two colours
    // gives a fade out.
    Color initialColor = kClear;
    Color finalColor = kWhite;
    float duration = 0.0f;
    bool waitToContinue = false;
};

REGISTER_COMMAND(TextFadeInFadeOutCommand, "Corvane", "Text Fade", "Do a Fade on a Text");

class AnimGlobalFloatShaderCommand : public InstantCommand {
public:
    static void Describe(Schema<AnimGlobalFloatShaderCommand>& schema) {
        schema
            .Field("setGlobalShaderVariableAnimation", &AnimGlobalFloatShaderCommand::setGlobalShaderVariableAnimation)
            .Required();
        schema.Field("p_min", &AnimGlobalFloatShaderCommand::p_min);
        schema.Field("p_max", &AnimGlobalFloatShaderCommand::p_max);
        schema.Field("p_duration", &AnimGlobalFloatShaderCommand::p_duration);
    }

    std::string GetSummary() const override { return NameOr(setGlobalShaderVariableAnimation, "NULL"); }

private:
    // The tween belongs to the target component. This command passes the range and the duration
    // and does not wait for the end.
    void Perform() override { setGlobalShaderVariableAnimation->SetFloatVariableAnim(p_min, p_max, p_duration); }

    Ref<SetGlobalShaderVariableAnimation> setGlobalShaderVariableAnimation;
    float p_min = 0.0f;
    float p_max = 0.0f;
    float p_duration = 0.0f;
};

REGISTER_COMMAND(AnimGlobalFloatShaderCommand, "Corvane", "Anim Global Float Shader Command",
                 "Do a animation to Change a shader global float ");

class SetShaderGlobalVariableLerpCommand : public FlowCommand {
public:
    static void Describe(Schema<SetShaderGlobalVariableLerpCommand>& schema) {
        schema.Field("globalShaderVariable", &SetShaderGlobalVariableLerpCommand::globalShaderVariable).Required();
        schema.Field("stringName", &SetShaderGlobalVariableLerpCommand::stringName).Required();
        schema.Field("min", &SetShaderGlobalVariableLerpCommand::min);
        schema.Field("max", &SetShaderGlobalVariableLerpCommand::max);
        schema.Field("duration", &SetShaderGlobalVariableLerpCommand::duration);
        schema.Field("waitToContinue", &SetShaderGlobalVariableLerpCommand::waitToContinue);
    }

    std::string GetSummary() const override { return stringName; }

private:
    // Continue is called from one of two places, picked by waitToContinue: from the callback when
    // the lerp is done, or at the bottom of this method.
    void OnEnter() override {
        // Holds a Ref and not a bare this, because the lerp runs in another object and may finish
        // after this command is gone. The test of self then turns the callback into a no-op.
        const auto onComplete = [self = Ref(this)] {
            // The flag is tested here as well, since the callback is passed in both cases. Without
            // the test, a command that did not wait would continue its block a second time when
            // the lerp ended.
            if (self && self->waitToContinue) self->Continue();
        };
        globalShaderVariable->DoAnimLerpShaderFloat(min, max, duration, stringName, onComplete);
        if (!waitToContinue) Continue();
    }

    Ref<SetGlobalShaderVariable> globalShaderVariable;
    std::string stringName;
    float min = 0.0f;
    float max = 0.0f;
    float duration = 0.0f;
    bool waitToContinue = false;
};

REGISTER_COMMAND(SetShaderGlobalVariableLerpCommand, "Corvane", "Set Shader Global Float Variables",
                 "Set Shader Global Float Variables");

}  // namespace Quellmark::Corvane::FlowCommands
