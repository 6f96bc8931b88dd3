#pragma once

namespace kitchen {

// Local z-orders on a kitchen. What a recipe builds starts at 0, in the order of adding.
inline constexpr int kBackgroundZ = -3;
inline constexpr int kBehindTableZ = -2;  // What stands at the back, under the table and all the rest.
inline constexpr int kTableZ = -1;
inline constexpr int kUnderToolsZ = -1;  // Added after the table, and so drawn on it.
inline constexpr int kAdFrameZ = 1;
inline constexpr int kDraggedZ = 5;
inline constexpr int kSparkleZ = 5;
inline constexpr int kAboveSparklesZ = 6;
inline constexpr int kOverVesselsZ = 10;
inline constexpr int kHandZ = 11;
inline constexpr int kClosingZoomZ = 50;
inline constexpr int kStarZ = 50;
inline constexpr int kButtonZ = 150;
inline constexpr int kNoticeZ = 501;

// Global z-orders.
inline constexpr int kBannerGlobalZ = 1;
inline constexpr int kRewardGlobalZ = 5;

}  // namespace kitchen
