// The host calls by slot number, so an interface must also declare the slots that this module never calls.
#pragma once

#define WM_UNUSED_SLOT(number) \
    virtual void UnusedSlot##number() {}

// Ten slots: WM_UNUSED_DECADE(13) stands for 130 to 139.
#define WM_UNUSED_DECADE(tens) \
    WM_UNUSED_SLOT(tens##0)    \
    WM_UNUSED_SLOT(tens##1)    \
    WM_UNUSED_SLOT(tens##2)    \
    WM_UNUSED_SLOT(tens##3)    \
    WM_UNUSED_SLOT(tens##4)    \
    WM_UNUSED_SLOT(tens##5)    \
    WM_UNUSED_SLOT(tens##6)    \
    WM_UNUSED_SLOT(tens##7)    \
    WM_UNUSED_SLOT(tens##8)    \
    WM_UNUSED_SLOT(tens##9)

// Up to sixteen slots, listed by number.
#define WM_UNUSED_SLOTS(...) WM_RESCAN(WM_RESCAN(WM_RESCAN(WM_RESCAN(WM_EACH_SLOT(__VA_ARGS__)))))

#define WM_EACH_SLOT(first, ...) \
    WM_UNUSED_SLOT(first)        \
    __VA_OPT__(WM_NEXT_SLOT WM_CALL(__VA_ARGS__))
#define WM_NEXT_SLOT() WM_EACH_SLOT
#define WM_CALL ()
#define WM_RESCAN(...) WM_RESCAN_ONCE(WM_RESCAN_ONCE(WM_RESCAN_ONCE(__VA_ARGS__)))
#define WM_RESCAN_ONCE(...) __VA_ARGS__
