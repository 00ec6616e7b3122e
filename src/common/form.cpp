#include "form.h"

#include "numbers.h"

void Form::SetNumber(Control box, double value) { SetText(box, FormatNumber(value)); }

double Form::Number(Control box) const { return ReadNumber(Text(box)); }

double ReadBox(const Form& form, Control box) { return form.Number(box); }

void WriteBox(Form& form, Control box, double value) { form.SetNumber(box, value); }
