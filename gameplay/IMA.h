#pragma once
// A marker that some interface objects carry; nothing reads it.
#include "engine/core/engine.h"

class IMA : public engine::Behaviour {};
