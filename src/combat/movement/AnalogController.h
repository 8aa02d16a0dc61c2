#pragma once

/// The movement stick of a stage.
class AnalogController {
public:
    /// On, the stick appears wherever the thumb first lands; off, it stays in its corner.
    static inline bool dynamicAnalog = false;
};
