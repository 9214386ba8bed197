/*
 * Answers the default paper check from the layout's paint rectangle alone, in millimetres, without
 * asking a printer.
 */
#include "PrinterAccess.h"

PaperCheck PrinterAccess::CheckPaper(const QPageLayout& paper)
{
    return {paper.paintRect(QPageLayout::Millimeter), {}, {}};
}
