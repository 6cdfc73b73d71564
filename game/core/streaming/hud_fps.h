#pragma once

/// Running totals of the streaming's work, for a developer's eye.
struct HUDFPS {
    static inline int loadPngs = 0;
    static inline int unloadPngs = 0;
};
