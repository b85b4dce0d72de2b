#pragma once

// A pass over a large class frees as much as it allocates: every file's listing, outcome and
// part, on the reading threads and on the window's thread. glibc keeps such memory in the
// process for later use, and more of it the larger the blocks freed before were (its
// threshold for giving memory back grows with them), so without help the process grows by
// a hundred megabytes with a few readings of a hundred thousand files.
namespace FreedMemory {

// Has freed memory at the end of each malloc arena given back at once, whatever was freed
// before. Called before the first pass; once is enough.
void keepTrimmed();

// Gives back what is free inside the arenas too, beside the calling thread: it takes tens of
// milliseconds at a hundred thousand files. One at a time: a call while one runs is left
// out, and the next pass's release takes in what that one missed.
void releaseSoon();

} // namespace FreedMemory
