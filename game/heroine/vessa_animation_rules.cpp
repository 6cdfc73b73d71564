/*
 * Answers from fixed lists how one animation state gives way to another. Nothing is remembered
 * here: each answer follows from the arguments alone. The controller asks Refuses before
 * Interrupts, and Successor once a state has played out. The small predicates group states into
 * families which the larger rules and the controller both use, so adding a state to one also
 * changes how it is drawn, turned or interrupted.
 */
#include "game/heroine/vessa_animation_rules.h"

namespace vessa_animation {

using enum StateAnimation;

namespace {

bool EndsFlight(StateAnimation requested) {
    // RUN is not listed, so it waits for a jump to play out where JOGGING does not.
    return IsOneOf(requested, IDLE, WALK, FALL, JOGGING, FALL_HARD, HIGH_FALLING, START_JOGGING, START_WALK);
}

bool EndsChangeOfPace(StateAnimation requested) {
    // IDLE and WALK are left out, so that merely stopping or slowing down does not cut a
    // START_JOGGING short.
    return IsJoggingTurn(requested) || IsPushOrPull(requested) ||
           IsOneOf(requested, JUMPING, JUMPING_FALL, FALL, LADDER_UP_DOWN, JUMP_FALL_TRANSITION,
                   JUMP_ASCENDING_TRANSITION);
}

}  // namespace

bool IsLeftTurn(StateAnimation state) {
    // Membership here and in IsRightTurn is what makes the controller change the skin during the
    // clip and her facing at its end; a new turn has to be in one of them.
    return IsOneOf(state, FLIP_TO_LEFT, FLIP_TO_LEFT_JOGGING, CROUCHED_TURN_TO_LEFT);
}

bool IsRightTurn(StateAnimation state) {
    return IsOneOf(state, FLIP_TO_RIGHT, FLIP_TO_RIGHT_JOGGING, CROUCHED_TURN_TO_RIGHT);
}

bool IsJoggingTurn(StateAnimation state) { return IsOneOf(state, FLIP_TO_RIGHT_JOGGING, FLIP_TO_LEFT_JOGGING); }

bool IsPushOrPull(StateAnimation state) {
    return IsOneOf(state, PUSH_IDLE, PUSH_HEAVY, PUSH_LIGHT, PULL_HEAVY, PULL_LIGHT);
}

bool IsGripping(StateAnimation state) {
    return IsPushOrPull(state) ||
           IsOneOf(state, IDLE_HOLDOBJECT, RUN_HOLDOBJECT, FALL_OBJECT, OBJECT_PICKUP, LEVER_HORIZONTAL_PULLING,
                   ON_ROPE, ON_ROPE_TRANSITION, CLIMBING_ROPE_UP, CLIMBING_ROPE_DOWN, ROPE_MOVE_LEFT, ROPE_MOVE_RIGHT);
}

bool Refuses(StateAnimation current, StateAnimation requested) {
    // Once in WALK_SAND, only GASPING_SAND is accepted, even after the clip has played out.
    // SetStateImmediately does not ask and can still leave it.
    if (current == WALK_SAND) return requested != GASPING_SAND;
    // Keeps the ordinary falling states from replacing a high fall that is already under way.
    if (current == HIGH_FALLING) return IsOneOf(requested, JUMPING_FALL, JUMP_FALL_TRANSITION);
    // A second turn has to wait until some other state has followed the first.
    return IsJoggingTurn(current) && (IsJoggingTurn(requested) || IsOneOf(requested, FLIP_TO_RIGHT, FLIP_TO_LEFT));
}

bool Interrupts(StateAnimation current, StateAnimation requested) {
    // Grabbing an edge or a rope cuts into whatever is playing. Refuses is asked first, though, so
    // WALK_SAND still holds against both.
    if (IsOneOf(requested, EDGE_HOLD_TRASITION, ON_ROPE_TRANSITION)) return true;
    switch (current) {
        case JUMPING:
        case JUMPING_FALL: return EndsFlight(requested);
        case JUMP_ASCENDING_TRANSITION: return EndsFlight(requested) || requested == ROPE_OUT_BACK;
        // A new rise may cut into the passage to falling, but the passage to falling may not cut
        // into a rise.
        case JUMP_FALL_TRANSITION: return EndsFlight(requested) || requested == JUMP_ASCENDING_TRANSITION;
        case EDGE_HOLD_TRASITION: return EndsFlight(requested) || IsOneOf(requested, EDGE_HOLD_IDLE, EDGE_HOLD_UP);
        case FALL:
            return IsOneOf(requested, START_ESSENCECHANGE, IDLE_HOLDOBJECT, RUN_HOLDOBJECT, JUMP_ASCENDING_TRANSITION);
        case START_HOLDING_ESSENCECHANGE: return requested == START_FALL_ESSENCECHANGE;
        case EDGE_HOLD_UP: return IsOneOf(requested, IDLE, WALK, RUN, JOGGING);
        // Matches the check in SetStateImmediately; the two have to change together.
        case AGGRO_DEAD: return requested == IDLE;
        case FLIP_TO_RIGHT:
        case FLIP_TO_LEFT:
        case START_WALK: return IsJoggingTurn(requested);
        case JOGGING_END:
        case START_JOGGING: return EndsChangeOfPace(requested);
        // START_WALK is allowed so that she can set off again without first finishing her stop.
        case END_WALK: return EndsChangeOfPace(requested) || requested == START_WALK;
        default: return false;
    }
}

bool HoldsUntilInterrupted(StateAnimation state) {
    // WaitAnimEnd asks this every frame about the state that is current then, so a change of state
    // can set its timer going again.
    return IsOneOf(state, START_HOLDING_ESSENCECHANGE, JOGGING_END, MEMORY_STONE_MOTION);
}

std::optional<StateAnimation> Successor(StateAnimation state) {
    // Turns, ROPE_OUT_BACK and EDGE_HOLD_TRASITION are missing because FollowUp handles them
    // itself, from her facing or her player state.
    switch (state) {
        case START_ESSENCECHANGE: return START_HOLDING_ESSENCECHANGE;
        case JUMP_FALL_TRANSITION: return JUMPING_FALL;
        case JUMP_ASCENDING_TRANSITION:
        case ROPE_OUT_FRONT: return JUMPING;
        case GASPING_SAND: return CLEANING;
        case JOGGING_END:
        case END_WALK: return IDLE;
        case MEMORY_STONE_IN: return MEMORY_STONE_MOTION;
        case OBJECT_PICKUP: return IDLE_HOLDOBJECT;
        case ON_ROPE_TRANSITION: return ON_ROPE;
        case START_JOGGING: return JOGGING;
        // Goes through PlayAnimation like any request. RequestWalk sees START_WALK as current and
        // plays WALK itself, so the lead-in does not repeat.
        case START_WALK: return WALK;
        default: return std::nullopt;
    }
}

std::span<const StateAnimation> RequiredRows() {
    // Every state that Successor can return is listed. A new one belongs here too, since PlayRow
    // passes over a missing row in silence and the chain would stop there. Static storage keeps
    // the returned span valid after the call.
    static constexpr StateAnimation kRows[] = {IDLE,
                                               WALK,
                                               JOGGING,
                                               START_WALK,
                                               END_WALK,
                                               START_JOGGING,
                                               JOGGING_END,
                                               FLIP_TO_RIGHT_JOGGING,
                                               FLIP_TO_LEFT_JOGGING,
                                               JUMPING,
                                               JUMPING_FALL,
                                               JUMP_FALL_TRANSITION,
                                               START_HOLDING_ESSENCECHANGE,
                                               CLEANING,
                                               MEMORY_STONE_MOTION,
                                               IDLE_HOLDOBJECT,
                                               EDGE_HOLD_IDLE,
                                               EDGE_HOLD_UP,
                                               ON_ROPE,
                                               CLIMBING_ROPE_UP,
                                               CLIMBING_ROPE_DOWN,
                                               CLIMBING_LADDER_UP,
                                               LADDER_UP_DOWN};
    return kRows;
}

}  // namespace vessa_animation
