#pragma once

// How long the quiz lets the recovery copy lag behind the answers. Tests set them short.
struct RecoveryDelays {
    // How old a change of ticks in an open chapter gets before it is copied.
    int chapterMs = 3000;
    // How long after a copy failed to be written (a full disk, a quota) it is tried again;
    // a change of the answers tries at once.
    int retryMs = 5000;
};
