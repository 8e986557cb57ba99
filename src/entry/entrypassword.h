#pragma once

#include "keeper/entrypassword.h"
