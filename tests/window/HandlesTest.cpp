// The owning handle type: which value owns nothing, and that what it owns is
// closed exactly when its owner lets go of it.
#include "window/Handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

namespace {
bool IsOpen(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != FALSE;
}

HANDLE NewEvent() {
    return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

TEST(UniqueHandleTest, AFileOwnsNothingAtInvalidHandleValueAndAWindowNothingAtNull) {
    EXPECT_FALSE(UniqueFile());
    EXPECT_EQ(UniqueFile().get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(UniqueFile(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(UniqueHwnd());
    EXPECT_EQ(UniqueHwnd().get(), nullptr);
    // Null is a value CreateFile never gives, but not the empty one.
    UniqueFile null(nullptr);
    EXPECT_TRUE(null);
    EXPECT_EQ(null.release(), nullptr);
}

TEST(UniqueHandleTest, ClosesWhatItOwnsWhenItGoesOrTakesAnother) {
    const HANDLE first = NewEvent();
    const HANDLE second = NewEvent();
    ASSERT_TRUE(IsOpen(first) && IsOpen(second));
    {
        UniqueFile owner(first);
        owner.reset(second);
        EXPECT_FALSE(IsOpen(first));
        EXPECT_TRUE(IsOpen(second));
    }
    EXPECT_FALSE(IsOpen(second));
}

TEST(UniqueHandleTest, AMovedOrReleasedHandleStaysOpen) {
    const HANDLE handle = NewEvent();
    UniqueFile owner(handle);
    UniqueFile moved(std::move(owner));
    EXPECT_FALSE(owner);
    EXPECT_EQ(moved.get(), handle);
    owner = std::move(moved);
    EXPECT_EQ(owner.get(), handle);
    EXPECT_TRUE(IsOpen(handle));

    EXPECT_EQ(owner.release(), handle);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(IsOpen(handle));
    owner.reset(handle);  // owned again, so that it is closed
}

TEST(UniqueHandleTest, AWindowIsDestroyedWithItsOwner) {
    HWND window = nullptr;
    {
        const UniqueHwnd owner(CreateWindowExA(0, "STATIC", "owned", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                               GetModuleHandleA(nullptr), nullptr));
        window = owner.get();
        ASSERT_TRUE(IsWindow(window));
    }
    EXPECT_FALSE(IsWindow(window));
}
}  // namespace
