/*
 * Moves the creature along a chain of points and lets that chain be edited. CheckPositions picks
 * the point nearest to the heroine and a neighbour on her side; FollowPath makes a target of the
 * two and eases towards it. The points are the source of the path, while positions,
 * _localPositions and the drawn line are copies that the editing methods refresh. Following needs
 * at least two points, because an end point takes its one neighbour as the other end of the
 * segment.
 */
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "game/core/framework/objects.h"
#include "game/core/framework/runtime_component_copier.h"
#include "game/creatures/boss/tv_creature.h"
#include "game/creatures/boss/tv_creature_points.h"
#include "game/heroine/player_controller.h"

void TVCreature::DescribePath(Schema<TVCreature>& schema) {
    schema.Field("points", &TVCreature::points);
    schema.Field("pathRoot", &TVCreature::pathRoot);
    schema.Field("positions", &TVCreature::positions);
    schema.Field("_localPositions", &TVCreature::_localPositions);
    schema.Field("lineRenderer", &TVCreature::lineRenderer);
    schema.Field("_startPosition", &TVCreature::_startPosition);
    schema.Field("slowdown", &TVCreature::slowdown);
    schema.Field("maxSpeed", &TVCreature::maxSpeed);
    schema.Field("followSlowdown", &TVCreature::followSlowdown);
    schema.Field("followMaxSpeed", &TVCreature::followMaxSpeed);
    schema.Status("_currentPosition", &TVCreature::_currentPosition);
    schema.Status("_oldPosition", &TVCreature::_oldPosition);

    schema.Operation("ChangeStartPosition", &TVCreature::ChangeStartPosition);
    schema.Operation("Initialize", &TVCreature::Initialize);
    schema.Operation("AddPoint", &TVCreature::AddPoint);
    schema.Operation("RemovePoint", &TVCreature::RemovePoint);
    schema.Operation("SetAllPositions", &TVCreature::SetAllPositions);
    schema.Operation("SetPosition", &TVCreature::SetPosition);
    schema.Operation("SetPathPosition", &TVCreature::SetPathPosition);
    schema.Operation("SetPositionInLine", &TVCreature::SetPositionInLine);
    schema.Operation("SetStopCreaturePoints", &TVCreature::SetStopCreaturePoints);
    schema.Operation("SetDistancePoints", &TVCreature::SetDistancePoints);
}

// An index outside the path throws here, because of at().
Vec3 TVCreature::PointPosition(int index) const { return points.at(index)->Object().Position3(); }

void TVCreature::ChangeStartPosition(int index) {
    // An index outside the path lands on the nearer end. The move is immediate, and _startPosition
    // keeps its value.
    _currentPosition = Clamp(index, 0, LastPoint());
    _oldPosition = _currentPosition;
    Object().SetPosition3(PointPosition(_currentPosition));
}

void TVCreature::CheckPositions() {
    const Vec3 heroine = Heroine().Object().Position3();
    for (int i = 0; i <= LastPoint(); ++i) {
        // The search starts from the former nearest point and needs a strictly shorter distance,
        // so a tie doesn't make the creature switch points.
        if (Length(PointPosition(i) - heroine) < Length(PointPosition(_currentPosition) - heroine))
            _currentPosition = i;
    }

    if (_currentPosition == 0 || _currentPosition == LastPoint()) {
        // An end has a single neighbour, so no angles are needed: with a last index of 4, standing
        // at 4 gives 3.
        _oldPosition = _currentPosition == 0 ? 1 : LastPoint() - 1;
        return;
    }
    const auto bearing = [&](Vec3 place) { return Angle(Vec2(place - PointPosition(_currentPosition)), kRight); };
    const int next = _currentPosition + 1;
    const int previous = _currentPosition - 1;
    // The result is 0 in the direction of the next point and 1 in that of the previous one. With
    // those at 0 and 180 degrees and the heroine at 60, it is about 0.33, so the next point is
    // chosen.
    const float side = InverseLerp(bearing(PointPosition(next)), bearing(PointPosition(previous)), bearing(heroine));
    _oldPosition = side <= 0.5f ? next : previous;
}

void TVCreature::FollowPath() {
    CheckPositions();
    // Settling and following share refVelocity, so the creature keeps its speed when it changes
    // from one to the other.
    const auto approach = [this](Vec3 target, float smoothTime, float speedLimit) {
        Object().SetPosition3(
            SmoothDamp(Object().Position3(), target, refVelocity, smoothTime, Time::Delta(), speedLimit));
    };

    const Vec3 heroine = Heroine().Object().Position3();
    const Vec3 nearest = PointPosition(_currentPosition);
    const TVCreaturePoints& point = *points[_currentPosition];
    // Within the distance of a stop point the target is the point itself, and her place along the
    // segment no longer matters.
    if (point.stopCreature && Length(heroine - nearest) < point.distance) return approach(nearest, slowdown, maxSpeed);

    const Vec3 other = PointPosition(_oldPosition);
    const Vec3 span = glm::abs(nearest - other);
    // Her progress is measured on the longer axis of the segment, x or y; x wins a tie and z isn't
    // considered. With the neighbour at x 0, the nearest point at x 10 and her at x 7, the share
    // is 0.7.
    const int axis = span.x >= span.y ? 0 : 1;
    const float share = Progress(std::abs(heroine[axis] - other[axis]), span[axis]);
    approach(Lerp(other, nearest, share), followSlowdown, followMaxSpeed);
}

// Needs at least one point. Only the first is made a stop point here; the last keeps its own
// setting.
void TVCreature::Initialize() {
    points.front()->stopCreature = true;
    for (int i = 0; i <= LastPoint(); ++i) NamePoint(i);
    SetPosition();
}

void TVCreature::AddPoint() {
    // The recorded position is preferred to the live one, which is read only when nothing has been
    // recorded yet.
    const Vec3 last = positions.empty() ? PointPosition(LastPoint()) : positions.back();
    AppendPoint();
    points.back()->objectScript->SetPosition(last + Vec3(1.0f, 0.0f, 0.0f));
    NamePoint(LastPoint());
    StopAtEnds();
    SetPosition();
}

void TVCreature::RemovePoint() {
    if (points.size() <= 2) return;
    // The object must be destroyed before pop_back, which drops the reference that leads to it.
    points.back()->Object().Destroy();
    points.pop_back();
    // Removing the last of five points while standing at index 4 moves the index to 3.
    // _oldPosition needs no such care, because CheckPositions sets it before FollowPath reads it.
    _currentPosition = std::min(_currentPosition, LastPoint());
    StopAtEnds();
    SetPosition();
}

// Adds points when there are more places than points, but doesn't remove any: surplus points stay
// where they are and are left out of the recorded positions and the line.
void TVCreature::SetAllPositions(const std::vector<Vec3>& places) {
    _localPositions.clear();
    for (int i = 0; i < std::ssize(places); ++i) {
        if (i > LastPoint()) AppendPoint();
        points[i]->objectScript->SetPosition(places[i]);
        // Read back after the move, since the line is drawn from local coordinates.
        _localPositions.push_back(points[i]->Object().LocalPosition3());
        NamePoint(i);
    }
    positions = places;
    SetPositionInLine();
}

void TVCreature::SetPosition() {
    positions.clear();
    _localPositions.clear();
    for (const auto& point : points) {
        positions.push_back(point->Object().Position3());
        _localPositions.push_back(point->Object().LocalPosition3());
    }
    SetPositionInLine();
}

void TVCreature::SetPositionInLine() {
    if (!lineRenderer || _localPositions.empty()) return;
    lineRenderer->SetPoints({_localPositions.begin(), _localPositions.end()});
}

std::vector<bool> TVCreature::GetPointsStopCreatures() const {
    std::vector<bool> stops;
    for (const auto& point : points) stops.push_back(point->stopCreature);
    return stops;
}

std::vector<float> TVCreature::GetDistancePoints() const {
    std::vector<float> distances;
    for (const auto& point : points) distances.push_back(point->distance);
    return distances;
}

// The shorter list decides: three flags for five points set the first three and leave the other
// two unchanged.
void TVCreature::SetStopCreaturePoints(const std::vector<bool>& stops) {
    for (size_t i = 0; i < std::min(points.size(), stops.size()); ++i) points[i]->stopCreature = stops[i];
}

void TVCreature::SetDistancePoints(const std::vector<float>& distances) {
    for (size_t i = 0; i < std::min(points.size(), distances.size()); ++i) points[i]->distance = distances[i];
}

// Uses the first point as the template, so the path can't be empty. The caller still has to place
// and name the new point.
void TVCreature::AppendPoint() {
    const TVCreaturePoints& first = *points.front();
    SceneObject& object = World::Get().CreateObject(first.Name(), first.Object().Parent());
    TVCreaturePoints* point = RuntimeComponentCopier::AddComponent(object, first);
    point->objectScript = RuntimeComponentCopier::AddComponent(object, *first.objectScript);
    // The new pair is linked in both directions, so that moving or naming the new point doesn't
    // act on the template.
    point->objectScript->tvCreaturePoint = point;
    points.emplace_back(point);
}

void TVCreature::NamePoint(int index) { points[index]->objectScript->idName = fmt::format("Point {}", index); }

// Only sets flags: a point that is no longer an end goes on being a stop point.
void TVCreature::StopAtEnds() {
    points.front()->stopCreature = true;
    points.back()->stopCreature = true;
}
