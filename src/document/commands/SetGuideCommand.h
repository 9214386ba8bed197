#pragma once
// Gives the side shown a guide picture, another one or another opacity, or takes it away.

#include "DesignCommand.h"

#include <optional>

class SetGuideCommand : public DesignCommand {
public:
    // after: the side's guide picture from now on; none removes it.
    SetGuideCommand(Design& design, std::optional<GuidePicture> after, const QString& text);

    void redo() override;
    void undo() override;

private:
    void Apply(const std::optional<GuidePicture>& guide);

    std::optional<GuidePicture> m_before;
    std::optional<GuidePicture> m_after;
};
