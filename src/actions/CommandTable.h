#pragma once
// Every command of the program, one row each: its label and key tip, its tooltip and status-bar
// text, its picture, its keys, who runs it and the rule that enables it. The ribbon, the File
// menu, the quick-access bar, the drop-down menus, the canvas's context menu, the key tips and
// the keyboard all show a command as its row says; their layout tables only say where it goes.
// Adding a command is one row here and its case in its target's OnCommand; an insert tool's row
// says what the tool puts on the card, and the canvas needs no case of its own for it.

#include "CommandTarget.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

// The object that runs a command. None: the command is shown but nothing runs it yet.
enum class CommandHandler { None, Canvas, Session, Frame, Application };

// Decides the command's state from the program's state; a row without a rule is always enabled.
using CommandRule = CommandState (*)(const CommandContext& context, int command);

// A text of the command table. The table marks it for translation and whoever shows it translates
// it, so the table stays plain data and a text always reads in the language of the moment.
class CommandText {
public:
    constexpr CommandText(const char* source = "") : m_source(source) {}

    bool IsEmpty() const { return !*m_source; }
    // The text in the user's language.
    QString Translated() const;

private:
    const char* m_source;
};

// What a click on the card puts there while an insert tool is chosen.
struct InsertTool {
    int element = 0;               // the type code of the element it creates; 0: the command is no insert tool
    CommandText step{};            // the name of the click's step in the history
    const char* logField = "";     // a log field's ADIF field, "BAND"
    bool choosesLogField = false;  // the user chooses the log field's ADIF field when the tool is chosen
};

struct CommandRow {
    int id = 0;
    CommandText label{};   // "&New", "Paste"; empty: the command is named by its title
    CommandText keyTip{};  // where the label's '&' does not give it
    QString icon{};        // the picture's name in the icons resource; empty: none
    CommandHandler handler = CommandHandler::None;
    CommandRule rule = nullptr;
    CommandText title{};         // the tooltip's title; empty: the label without its '&'
    CommandText description{};   // the tooltip's text and the status bar's
    QList<QKeySequence> keys{};  // the first is the one menus show
    InsertTool insert{};         // for an insert tool, what it puts on the card

    // The text a button or menu entry shows.
    QString Text() const;
    // The tooltip's bold title.
    QString TooltipTitle() const;
};

namespace CommandTable {
// Every row, in the order the actions are made.
const std::vector<CommandRow>& Rows();
// The command's row; null for a number no row has.
const CommandRow* Find(int id);
// What the command shows in the given state: disabled when nothing runs it, else what its rule
// says.
CommandState StateOf(const CommandRow& row, const CommandContext& context);
}  // namespace CommandTable
