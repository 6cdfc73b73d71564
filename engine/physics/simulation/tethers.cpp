/*
 * Ties each dynamic body of a hinged chain to the non-dynamic body that the chain hangs from.
 * Invalidate only queues bodies; Update later takes one, gathers its whole chain, removes the
 * chain's old tethers and makes new ones from every fixed end. Queued pointers must be dropped
 * with Forget before their body is destroyed.
 */
#include "engine/physics/simulation/tethers.h"

namespace sim {
namespace {

/// The user data by which a tether is told from other distance joints.
constexpr uintptr_t kTetherMark = 1;
/// A little slack leaves an unloaded chain to its hinges, so that the two never fight.
constexpr float kSlack = 1.002f;

bool IsLink(const b2Body& body) { return body.GetType() == b2_dynamicBody; }

template <class Visit>
void ForEachHinge(b2Body& body, Visit visit) {
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() != e_revoluteJoint || !body.IsEnabled() || !edge->other->IsEnabled()) continue;
        visit(*edge->other, *static_cast<b2RevoluteJoint*>(edge->joint));
    }
}

b2Vec2 AnchorOn(const b2Body& body, b2RevoluteJoint& hinge) {
    return hinge.GetBodyA() == &body ? hinge.GetLocalAnchorA() : hinge.GetLocalAnchorB();
}

}  // namespace

void Tethers::Invalidate(b2Body& body) {
    if (IsLink(body) && !body.GetJointList()) return;
    _invalid.push_back(&body);
    // The body may be what joined them, or what they hung from.
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() == e_revoluteJoint && IsLink(*edge->other)) _invalid.push_back(edge->other);
    }
}

void Tethers::Forget(b2Body& body) { std::erase(_invalid, &body); }

void Tethers::Update() {
    while (!_invalid.empty()) {
        CollectChain(*_invalid.back());
        // The chain includes the body it started from, so the queue shrinks on each turn and the
        // loop ends.
        std::erase_if(_invalid, [&](b2Body* body) { return std::count(_chain.begin(), _chain.end(), body) > 0; });

        // All links are untied before any is tied, or a later Untie would destroy new tethers.
        for (b2Body* link : _chain) Untie(*link);
        for (b2Body* link : _chain) {
            ForEachHinge(*link, [&](b2Body& other, b2RevoluteJoint& hinge) {
                if (IsLink(*link) && !IsLink(other)) TieFrom(other, *link, hinge);
            });
        }
    }
}

void Tethers::CollectChain(b2Body& start) {
    _chain.assign(1, &start);
    if (!IsLink(start)) return;
    // The list grows while it is walked, and the search stops at bodies that are not links, so two
    // chains on one fixed body stay apart.
    for (size_t i = 0; i < _chain.size(); ++i) {
        ForEachHinge(*_chain[i], [&](b2Body& other, b2RevoluteJoint&) {
            if (IsLink(other) && std::count(_chain.begin(), _chain.end(), &other) == 0) _chain.push_back(&other);
        });
    }
}

void Tethers::Untie(b2Body& link) {
    for (b2JointEdge* edge = link.GetJointList(); edge;) {
        // Steps on before the joint is destroyed, since its edges go with it.
        b2Joint* joint = std::exchange(edge, edge->next)->joint;
        // A tether has its link as body B, so those on which this body is the fixed end are left
        // alone.
        if (joint->GetUserData().pointer == kTetherMark && joint->GetBodyB() == &link) _world.DestroyJoint(joint);
    }
}

void Tethers::TieFrom(b2Body& root, b2Body& first, b2RevoluteJoint& rootHinge) {
    struct Reached {
        b2Body* link;
        b2Vec2 anchor;
        float length;
    };

    std::vector<Reached> reached{{&first, AnchorOn(first, rootHinge), 0.0f}};
    for (size_t i = 0; i < reached.size(); ++i) {
        // A copy, because push_back may move the elements.
        const Reached from = reached[i];
        ForEachHinge(*from.link, [&](b2Body& next, b2RevoluteJoint& hinge) {
            const auto isNext = [&](const Reached& known) { return known.link == &next; };
            if (!IsLink(next) || std::any_of(reached.begin(), reached.end(), isNext)) return;
            // Lengths add up from anchor to anchor: with spans of 1 the second link gets 1 and the
            // third 2, whose tether reaches 2.004.
            const float span = b2Distance(from.anchor, AnchorOn(*from.link, hinge));
            reached.push_back({&next, AnchorOn(next, hinge), from.length + span});
        });
    }

    for (const Reached& end : reached) {
        // The first link hangs at length 0, and its own hinge already holds it.
        if (end.length <= b2_linearSlop) continue;
        b2DistanceJointDef tether;
        tether.bodyA = &root;
        tether.bodyB = end.link;
        tether.localAnchorA = AnchorOn(root, rootHinge);
        tether.localAnchorB = end.anchor;
        tether.length = end.length;
        tether.maxLength = end.length * kSlack;
        // Otherwise the joint would stop the link from colliding with the fixed body.
        tether.collideConnected = true;
        tether.userData.pointer = kTetherMark;
        _world.CreateJoint(&tether);
    }
}

}  // namespace sim
