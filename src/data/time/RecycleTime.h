#pragma once

/// The period of a reset or of a limit.
enum class RecycleTime { none, daily, weekly, monthly };
