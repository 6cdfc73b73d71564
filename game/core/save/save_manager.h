#pragma once

#include "engine/storage/storage.h"
#include "game/core/framework/singleton.h"

class FlagBehavior;

/// The player's progress, and the respawn that every start of the game scene ends in. Every value is stored the
/// moment it changes.
class SaveManager : public Singleton<SaveManager> {
public:
    struct SaveKeys {
        /// Each name is also the key of its no-death record.
        enum class DeathCheckKeys { LeapOfFaith, AggroEncounter, DarururEncounter };

        static constexpr std::string_view LastSavePoint = "LastSavePoint";
        static constexpr std::string_view kFarSavePoint = "FarSavePoint";
        static constexpr std::string_view Memories = "Memories";
        static constexpr std::string_view Dialogues = "Dialogues";
        static constexpr std::string_view kAchievements = "Achievements";
        static constexpr std::string_view kFinishedGame = "FinishedGame";
        static constexpr std::string_view kPoemRead = "PoemRead";
        static constexpr std::string_view kRopeSequence = "RopeSequence";

        static constexpr std::string_view kMasterVolume = "MasterVolume";
        static constexpr std::string_view kMusicVolume = "MusicVolume";
        static constexpr std::string_view kSFXVolume = "SFXVolume";
        static constexpr std::string_view kAmbienceVolume = "AmbienceVolume";
        static constexpr std::string_view kUIVolume = "UIVolume";
        static constexpr std::string_view kBrightness = "Brightness";
        static constexpr std::string_view kResolutionIndex = "ResolutionIndex";
        static constexpr std::string_view kScreenModeIndex = "ScreenModeIndex";
        static constexpr std::string_view kIsFullscreen = "FullscreenValue";
        static constexpr std::string_view kDialogueSize = "DialogueSize";
        static constexpr std::string_view kLanguageIndex = "LanguageIndex";
    };

    static constexpr float kDefaultMasterVolume = 0.5f;

    static void Describe(Schema<SaveManager>& schema);

    /// The game reaches this through the account's mirror, VavOzaTest::SaveCurrentLevel.
    void SavePoint(int flagId);
    void ForceSaveCurentAndFarFlag(int flagId);
    /// A new game. It keeps the settings, the achievements, the seen dialogues and most story variables.
    void ResetSave();

    bool IsGameFinished() const { return m_IsGameFinished; }
    void SetGameAsFinished();

    const std::vector<std::string>& Dialogues() const { return _dialogues; }
    void AddDialogue(std::string id);

    /// A script's variable (bool, int, float or std::string), under its own name.
    template <class T>
    void SaveInkVariable(std::string_view key, const T& value) {
        SaveStore().Set(key, value);
    }
    template <class T>
    T LoadInkVariable(std::string_view key) const {
        return SaveStore().Get<T>(key);
    }

    // The respawn (save_manager_respawn.cpp).
    void LoadLastSavePoint() { LoadSavePoint(LastSavePoint); }
    void LoadSavePoint(int flagId);
    /// Holds her at `position` until the rooms are in, and then shows her.
    Routine WaitToActive(Vec2 position);
    void AfterBorn();

    int LastSavePoint = 0;
    int FarSavePoint = 0;

    /// Raised by every checkpoint save, before the kept positions are written.
    Event<> OnSavePoint;
    /// The respawned heroine stands ready.
    Event<> OnSetPlayerOnLoad;

private:
    void OnAwake() override { Initialize(); }
    void Initialize();
    void FreeHeroine();

    float m_WaitToChangeCam = 0.5f;
    /// How long the rebirth waits for the screen to clear.
    float m_WaitToBorn = 1.0f;

    bool m_IsGameFinished = false;
    std::vector<std::string> _dialogues;
    Ref<FlagBehavior> flagBehavior;
    RoutineHandle _placement;
};
