#pragma once
// The inventory screens' part of the home canvas.
#include "platform/core/Transform.h"

void BuildInventory(platform::Transform& homeCanvas);
