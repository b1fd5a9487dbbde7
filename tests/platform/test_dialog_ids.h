#pragma once
// Ids of the dialog the platform tests run.
#define IDD_TEST_DIALOG 300
#define IDC_TEST_EDIT 301
#define IDC_TEST_GO 302
