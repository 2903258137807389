/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "Plugins/CPU/Ks7FerCpuCycloneV/settings/Ks7FerCpuSettingsBase.h"

CKs7FerCpuSettingsBase::CKs7FerCpuSettingsBase() = default;
CKs7FerCpuSettingsBase::~CKs7FerCpuSettingsBase() = default;
