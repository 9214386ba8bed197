#pragma once
// The insert commands: each chooses the tool the next click on the canvas uses (the type code of
// the element it creates; 0 selects), and names the step that click adds to the history.

#include "model/ControlType.h"
#include "commands/CommandIds.h"

#include <QString>

struct InsertTool {
    int command;
    int tool;
    const char* name;
};

inline constexpr InsertTool kInsertTools[] = {
    {cmd::Select, 0, "Select"},
    {cmd::InsertTextBox, enmText, "Text Box"},
    {cmd::InsertPicture, enumImage, "Picture"},
    {cmd::InsertQsoField, enumField, "QSO Field"},
    {cmd::InsertDate, enumComputed, "Computed Field"},
    {cmd::InsertRect, enumRect, "Rectangle"},
    {cmd::InsertLine, enumLine, "Line"},
    {cmd::InsertTextArt, enumOutlinedText, "Text Art"},
    {cmd::InsertQsoGrid, enumQSOGRID, "QSO Grid"},
    {cmd::QsoFieldCall, enumQSOFieldCall, "Call"},
    {cmd::QsoFieldDate, enumQSOFieldDate, "Date"},
    {cmd::QsoFieldGmt, enumQSOFieldGMT, "GMT"},
    {cmd::QsoFieldFrequency, enumQSOFieldFrequency, "Frequency"},
    {cmd::QsoFieldRst, enumQSOFieldRST, "RST"},
    {cmd::QsoFieldMode, enumQSOFieldMode, "Mode"},
    {cmd::QsoFieldQslRcvd, enumQSOFieldTnxPseQSL, "QSL Rcvd or Not"},
};

// The tool a command chooses, or null for another command.
inline const InsertTool* InsertToolOf(int command)
{
    for (const InsertTool& tool : kInsertTools)
        if (tool.command == command)
            return &tool;
    return nullptr;
}

inline const InsertTool* InsertToolFor(int tool)
{
    for (const InsertTool& t : kInsertTools)
        if (t.tool == tool)
            return &t;
    return nullptr;
}
