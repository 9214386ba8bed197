#pragma once
// What the program has open: the card design, the contacts of the loaded logs, and the choices
// the last print run was made with. The window shows and edits a session, but a session needs
// no window; each part says when it changed, so that whoever shows it follows.

#include "Design.h"
#include "PrintRunOptions.h"
#include "qso/AdifLoad.h"
#include "qso/Qsos.h"
#include "qso/StationDetails.h"

#include <QObject>

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    Design& GetDesign() { return m_design; }
    const Design& GetDesign() const { return m_design; }

    const Qsos& Log() const { return m_qsos; }
    // Appends the log's contacts (see LoadAdifInto); the contacts read before a fault stay.
    AdifLoadResult LoadLog(const QString& path, const RepeatedContactsQuestion& ask = {});
    // Forgets every loaded contact.
    void ClearLog();
    // The printed contacts were written to a log marked as sent: they carry the mark in the
    // list too, so that "not yet sent" no longer offers them.
    void MarkSent(const std::vector<const QSO*>& printed, const QDate& day, QslRoute via);

    // The loaded contact (from 0) the canvas draws the card with, or -1 while it shows the
    // design's placeholders. Previewing is a way of drawing the design, not a change of it.
    int PreviewContact() const { return m_preview; }
    // Shows the contact at index, held within the loaded contacts; -1, or any index while no
    // contact is loaded, goes back to the placeholders.
    void SetPreviewContact(int index);

    const PrintRunOptions& RunOptions() const { return m_runOptions; }
    void SetRunOptions(const PrintRunOptions& options);

    // The station's own details (My Station), which cards drawn with a contact show in the
    // station fields the contact lacks.
    const StationDetails& Station() const { return m_station; }
    void SetStation(const StationDetails& station);

signals:
    // The number of loaded contacts changed: a log was loaded or the list cleared.
    void logChanged(int count);
    void runOptionsChanged();
    void previewChanged(int index);
    void stationChanged();

private:
    Design m_design;
    Qsos m_qsos;
    PrintRunOptions m_runOptions;
    int m_preview = -1;
    StationDetails m_station;
};
