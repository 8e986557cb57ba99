#pragma once

// The program's version, set by the build from the one place it is kept: project(VERSION).

#ifndef TRESMORA_VERSION
#error "TRESMORA_VERSION is set by the build"
#endif

inline constexpr char ProgramVersion[] = TRESMORA_VERSION;
