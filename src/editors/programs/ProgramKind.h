#pragma once

// The master's two program blocks, edited by one window and one entry
// editor with their differences as parameters.
namespace programs {

enum class ProgramKind { Time, Light };

struct ProgramLayout;
struct ProgramPicks;

}  // namespace programs
