/*
 * Names the settings' fields for the schema, and builds a material from the friction that the
 * settings list under its name.
 */
#include "engine/physics/physics_settings.h"

#include "engine/physics/physics_types.h"

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("meetsOnly", &PhysicsSettings::meetsOnly);
    schema.Field("neverMeets", &PhysicsSettings::neverMeets);
    schema.Field("friction", &PhysicsSettings::friction);
}

std::shared_ptr<PhysicsMaterial> PhysicsMaterial::Load(const std::string& name) {
    const std::map<std::string, float>& frictions = PhysicsSettings::Get()->friction;
    const auto found = frictions.find(name);
    if (found == frictions.end()) throw ContentError(fmt::format("unknown physics material \"{}\"", name));
    // Zero passes, so a material may be frictionless, while -0.1 throws.
    if (found->second < 0.0f) throw ContentError(fmt::format("the friction of \"{}\" is below 0", name));
    return std::make_shared<PhysicsMaterial>(PhysicsMaterial{found->second});
}
