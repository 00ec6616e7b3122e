#include "form.h"

#include "numbers.h"

double ReadBox(const Form& form, Control box) { return ReadNumber(form.Text(box)); }

void WriteBox(Form& form, Control box, double value) { form.SetText(box, FormatNumber(value)); }
