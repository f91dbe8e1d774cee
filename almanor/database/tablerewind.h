#pragma once
// Takes the person table from the state after a step back to the state
// before it, through the table's own operations where the step is small or
// changed persons in place (so the sort keys of the others stay and every
// view hears what changed), and by loading the whole table before otherwise.
class PersonTable;
class StepChanges;

// changes: completed against the table as it is (StepChanges::complete); the
// inverted changes of a step take the table forward again.
void rewindTable(PersonTable& table, const StepChanges& changes);
