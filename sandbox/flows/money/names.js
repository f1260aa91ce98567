const FIRST = ['Aarav', 'Diya', 'Kabir', 'Meera', 'Rohan', 'Ananya', 'Vihaan', 'Ishita', 'Arjun', 'Kavya', 'Tanvi'];
const SECOND = ['King', 'Star', 'Ace', 'Pro', 'Champ'];

/** A made-up player's name; the first 55 all differ. */
export const sampleName = (index) => FIRST[index % FIRST.length] + SECOND[index % SECOND.length];
