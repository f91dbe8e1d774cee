#pragma once
#include <QCollator>

// The one collator of the program: Czech, case-insensitive.
const QCollator& czechCollator();
