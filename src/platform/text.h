#pragma once

#include "store/text.h"
