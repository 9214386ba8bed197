#pragma once
// What the design file commands tell whoever keeps watch over the open design's file: which file
// the design now is, that this program wrote it, and the chance to stop a save that would
// overwrite changes made by another program.

#include <QString>

class DesignFileEvents {
public:
    virtual ~DesignFileEvents() = default;

    // The design was replaced: read from path, or made empty (path is then empty).
    virtual void Replaced(const QString& path) = 0;
    // This program has just written the design to path.
    virtual void Saved(const QString& path) = 0;
    // Before the design is written to path: false when the user chose not to overwrite it.
    virtual bool MayOverwrite(const QString& path) = 0;
};
