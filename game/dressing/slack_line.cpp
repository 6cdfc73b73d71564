/*
 * Lays a line as a smooth curve from the object's origin to `end`, worked out anew each frame in
 * the object's space.
 */
#include "game/dressing/slack_line.h"

#include "engine/render/line_renderer.h"

REGISTER_COMPONENT(SlackLine);

namespace {

constexpr int kPieces = 14;

}  // namespace

void SlackLine::Describe(Schema<SlackLine>& schema) {
    schema.ExecutionOrder(100);  // after whatever moves its ends
    schema.Field("line", &SlackLine::line).Required();
    schema.Field("end", &SlackLine::end).Required();
    schema.Field("startBend", &SlackLine::startBend);
    schema.Field("endBend", &SlackLine::endBend);
}

void SlackLine::LateUpdate() {
    const Vec2 tip = Object().PointToLocal(end->Position());
    line->SetPointCount(kPieces + 1);
    for (int i = 0; i <= kPieces; ++i) {
        const float t = static_cast<float>(i) / kPieces;
        // Zero at both ends, so the line still meets them; in between, `startBend` weighs more in
        // the first half and `endBend` in the second.
        const Vec2 bend = 3.0f * t * (1.0f - t) * Lerp(startBend, endBend, t);
        line->SetPoint(i, tip * SmoothStep(t) + bend);
    }
}
