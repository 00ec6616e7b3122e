#pragma once

// "Рисунок крупно" in the real main window (offscreen): opening it and resizing it to 1920 × 1080
// and 1280 × 720 with three records on the canvas (600 000 squares of one fine-step run on the
// canvas; ten default runs of the mass on the spring, 600 000 operations mostly right of the
// drawing area; a full record of 2²² squares), each time the first frame and the refined
// picture, and how the refined picture differs from the smooth vector picture of the same record
// at the same size; then the fine-step run with the view open against the same run with it
// closed (`pairs` interleaved pairs, medians), the time the view then needs to catch up, and the
// latency of "Остановить" with the view open.
int TimeLargeView(int pairs);
