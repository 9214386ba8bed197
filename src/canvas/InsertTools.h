#pragma once
// The insert commands: each chooses the tool the next click on the canvas uses (the type code of
// the element it creates; 0 selects), and names the step that click adds to the history.

#include "actions/CommandIds.h"
#include "model/ControlType.h"

#include <QString>

struct InsertTool {
    int command;
    int tool;
    const char* name;
    // For a log field, the ADIF field it shows; empty for every other tool and for the log
    // field whose name the user chooses.
    const char* logField = "";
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
    {cmd::LogFieldBand, enumField, "Band", "BAND"},
    {cmd::LogFieldName, enumField, "Name", "NAME"},
    {cmd::LogFieldQth, enumField, "QTH", "QTH"},
    {cmd::LogFieldGrid, enumField, "Grid Square", "GRIDSQUARE"},
    {cmd::LogFieldQslVia, enumField, "QSL Via", "QSL_VIA"},
    {cmd::LogFieldOther, enumField, "Log Field"},
};

// The tool a command chooses, or null for another command.
inline const InsertTool* InsertToolOf(int command)
{
    for (const InsertTool& tool : kInsertTools)
        if (tool.command == command)
            return &tool;
    return nullptr;
}
