#pragma once
// A marker that some skin-page objects carry; nothing reads it.
#include "engine/core/engine.h"

class CSAddItems : public engine::Behaviour {};
