#pragma once

#include "game/core/fade/fade_data.h"
#include "game/core/framework/singleton.h"

class Canvas;
class Image;

namespace Quellmark::Fade {

/// The full-screen fade, in real time. FadeIn covers the screen and FadeOut uncovers it, each from the very
/// beginning. A new fade replaces the running one, whose callback is then never called. The game starts covered.
class FadeController : public Singleton<FadeController> {
public:
    using Callback = std::function<void()>;

    static void Describe(Schema<FadeController>& schema);

    void FadeIn(float duration, Callback onComplete = {});
    void FadeOut(float duration, Callback onComplete = {});
    void FadeIn(const FadeData& data, Callback onComplete = {});
    void FadeOut(const FadeData& data, Callback onComplete = {});

    /// From the colour that is showing.
    void SetFade(float alpha, float duration, Callback onComplete = {});
    void SetFade(float alpha, float duration, int sortingOrder, Callback onComplete = {});
    void SetColor(Color color);

private:
    void OnAwake() override;
    Routine Fade(float alpha, float duration, Callback onComplete);

    Ref<Canvas> m_canvas;
    Ref<Image> m_image;

    Color _color = kBlack;
};

}  // namespace Quellmark::Fade
