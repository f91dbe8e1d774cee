#pragma once
// The program of the benchmarks: AlmanorApp over a synthetic program folder.
#include <QByteArray>

#include "almanor/app/almanorapp.h"
#include "bench/synthetic.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"

namespace synthetic {

// The program (AlmanorApp) over a ProgramFolder, with the csr database loaded by
// its session, quiet dialogs and a settings store in the folder (defaults).
// app.table().count() is the number of persons; nothing is shown or saved.
struct LoadedState {
    explicit LoadedState(const QByteArray& csrBytes = fileBytes());
    LoadedState(const LoadedState&) = delete;
    LoadedState& operator=(const LoadedState&) = delete;
    // The program as it was without a history: no step recorded, no entry
    // written, photos deleted instead of kept.
    void withoutHistory();

    ProgramFolder folder;
    RecordingDialogs dialogs;
    SettingsStore store;
    AlmanorApp app;
};

} // namespace synthetic
