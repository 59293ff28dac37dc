#pragma once

namespace forms {

// Qt's raster engine hands each fill taller than about a hundred rows to its global thread pool in
// bands of 64 rows, and the pool grows to a thread per core. At its start the table fills such
// areas a score of times (the felt, the frame, the wooden bars, the surface): starting and feeding a
// thread per core cost more processor time than it saved. Nothing else of the program runs on that
// pool. Call once, after the application.
void DrawOnOneHelperThread();

}  // namespace forms
