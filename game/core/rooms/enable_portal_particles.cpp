/*
 * Registers the effect switch and exposes its target object and both operations by name, so a
 * scene can wire them.
 */
#include "game/core/rooms/enable_portal_particles.h"

REGISTER_COMPONENT(EnablePortalParticles);

void EnablePortalParticles::Describe(Schema<EnablePortalParticles>& schema) {
    schema.Field("particle", &EnablePortalParticles::particle).Required();
    schema.Operation("SpawnParticle", &EnablePortalParticles::SpawnParticle);
    schema.Operation("ResetParticle", &EnablePortalParticles::ResetParticle);
}
