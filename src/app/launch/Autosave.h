#pragma once

// Documents are never autosaved on a timer: launch turns autosave off, and it stays off.
class Autosave {
public:
    bool autosaves() const { return m_autosaves; }
    void turnOff() { m_autosaves = false; }
    // Autosave stays off once launch turned it off.
    void setAutosaves(bool) {}
    double autosavingDelay() const { return m_autosavingDelay; }
    // The document controller keeps no autosave timer, so with autosave off there is nothing to pass on.
    void setAutosavingDelay(double seconds) { m_autosavingDelay = seconds; }

private:
    bool m_autosaves = true;
    double m_autosavingDelay = 0;
};
