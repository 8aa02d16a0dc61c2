#pragma once

/// How a banner's pity picks its featured prize.
enum class GuaranteeType {
    /// The first featured prize that the player lacks, or the first one when she has them all.
    First,
    /// Always the first featured prize.
    FirstOnly,
    /// Any featured prize.
    Random,
    /// Any featured prize that the player lacks, or any when she has them all.
    RandomNotOwned,
};
