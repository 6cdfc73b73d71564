#pragma once

#include <optional>

#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class InputManager;
class RebindingScreen;
class Text;

/// The game scene's plain overlays: a simple pause panel that LevelEditor::TogglePause opens, the letterbox bars and
/// a mirror of the log. The pause menu that players see is PauseController's.
class GUIManager : public Component {
public:
    static void Describe(Schema<GUIManager>& schema);

    void OpenPause(bool open);
    void EnableRebindingScreen(bool enable);
    /// Only id 3 stands for a resolution, 3840x2160.
    void SelectResolution(int id);
    void QuitGame();
    /// Scripts call it, and the bars stay hidden all the same.
    void OpenCinematic(bool) {}

    static inline Ref<GUIManager> instance;

    /// The pause panel's main page is showing.
    bool inMainPause = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _logListener.reset(); }

    void PlaceBars();
    void ShowLogLine(LogLevel level, std::string_view line);
    Routine FadePausePanel(bool open);

    Ref<InputManager> inputManager;
    bool fullScreen = true;
    Ref<Text> debugText;
    Ref<CanvasGroup> pausePanel;
    float timeToPause = 0.0f;
    Ref<SceneObject> dropResolutions;
    Ref<RebindingScreen> rebindingScreen;

    Ref<CanvasGroup> panelCinematic;
    Ref<Image> upCinematic;
    Ref<Image> downCinematic;
    // The bars' heights, hidden and shown, on a screen 1920 pixels wide.
    float downInitialY = -605.2f;
    float upInitialY = 605.2f;
    float downFinalY = -475.2f;
    float upFinalY = 475.2f;
    float timeToCinematic = 0.0f;

    RoutineHandle pauseCoroutine;
    std::optional<LogListener> _logListener;
};
