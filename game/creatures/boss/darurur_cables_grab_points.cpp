/*
 * Treats a row of points as one broken line: DarururCablesIK asks it for footholds by x, and a
 * LineRenderer can be given the same points to draw.
 */
#include "game/creatures/boss/darurur_cables_grab_points.h"

#include "engine/render/line_renderer.h"

REGISTER_COMPONENT(DarururCablesGrabPoints);

void DarururCablesGrabPoints::Describe(Schema<DarururCablesGrabPoints>& schema) {
    schema.Field("positions", &DarururCablesGrabPoints::positions);
    schema.Field("lineRenderer", &DarururCablesGrabPoints::lineRenderer);
    schema.Operation("SetPositionInLine", &DarururCablesGrabPoints::SetPositionInLine);
}

void DarururCablesGrabPoints::OnLoaded() {
    if (positions.empty()) positions.assign(Object().Children().begin(), Object().Children().end());
    // GetPosition takes the first point unchecked, so an empty line is refused at load.
    Require(!positions.empty(), "it needs at least one point");
}

Vec2 DarururCablesGrabPoints::GetPosition(float x) const {
    Vec2 left = positions.front()->Position();
    if (x < left.x) return left;
    // The first pass compares the first point with itself and moves on. With points at x 0, 4 and
    // 10, an x of 1 gives a quarter of the way from the first to the second, and an x of 12 passes
    // them all and gives the last.
    for (const auto& point : positions) {
        const Vec2 right = point->Position();
        if (x < right.x) return Lerp(left, right, InverseLerp(left.x, right.x, x));
        left = right;
    }
    return left;
}

void DarururCablesGrabPoints::SetPositionInLine() {
    if (!lineRenderer) return;
    std::vector<Vec2> line;
    for (const auto& point : positions) line.push_back(point->LocalPosition());
    lineRenderer->SetPoints(std::move(line));
}
