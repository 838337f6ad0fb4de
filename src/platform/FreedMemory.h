#pragma once

// Memory a long run of work freed stays with the process unless it is handed back: the allocator keeps
// freed blocks for later allocations, and a heap whose top is still in use cannot shrink at all.
namespace FreedMemory {

// From now on every thread allocates from the one heap that a trim empties. Left to itself the allocator
// gives each thread that draws or packs a page picture a heap of its own, and keeps the pictures freed there
// for later ones: no trim hands back the free top of such a heap, and a merge of many labels would leave the
// process holding hundreds of megabytes it no longer uses. Called first thing at launch.
void shareOneHeap();

// Hands the free pages of every heap back to the system, so what the process holds after the work is what
// it still uses.
void giveBack();

} // namespace FreedMemory
