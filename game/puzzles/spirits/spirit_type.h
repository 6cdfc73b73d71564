/*
 * Lists the kinds of spirit; SpiritParticleControl singles out KINETIC.
 */
#pragma once

enum class SpiritType { SIZE, ENERGY, KINETIC };
