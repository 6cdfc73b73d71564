#include "engine/ui/image.h"

namespace Quellmark::Corvane::Dialogue {

/// A line that is drawn while the heroine is in a dialogue zone, and taken back when she leaves.
class DialogueEventLineUI : public Component {
public:
    static void Describe(Schema<DialogueEventLineUI>& schema) {
        schema.Field("_line", &DialogueEventLineUI::_line).Required();
        schema.Field("_fillDuration", &DialogueEventLineUI::_fillDuration);
        schema.Operation("OnPlayerEnterZone", &DialogueEventLineUI::LineApper);
        schema.Operation("OnPlayerExitZone", &DialogueEventLineUI::LineDisapper);
    }

    void LineApper() { FillTo(1.0f); }
    void LineDisapper() { FillTo(0.0f); }

private:
    void FillTo(float fill) {
        if (!Object().IsActive()) return;
        Restart(_fillImageTween, Over(_fillDuration, [this, initialFill = _line->fillAmount, fill](float t) {
                    _line->fillAmount = Lerp(initialFill, fill, Eased(Ease::InOutSine, t));
                }));
    }

    Ref<Image> _line;
    float _fillDuration = 1.0f;  // seconds

    RoutineHandle _fillImageTween;
};

REGISTER_COMPONENT(DialogueEventLineUI);

}  // namespace Quellmark::Corvane::Dialogue
