#pragma once

// Memory a long run of work freed stays with the process unless it is handed back: the allocator keeps
// freed blocks for later allocations, and a heap whose top is still in use cannot shrink at all.
namespace FreedMemory {

// Hands the free pages of every heap back to the system, so what the process holds after the work is what
// it still uses.
void giveBack();

} // namespace FreedMemory
