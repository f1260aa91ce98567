import { Refusal } from '../../frame/errors.js';
import { filledText, oneOf, satisfying } from '../../frame/shape.js';

const AADHAAR_PASSWORD = '123456';
/** A smaller file cannot be the picture of a document. */
const MIN_PICTURE_BYTES = 100;

/** Numbers that are refused at once. */
const REFUSED_NUMBERS = {
  222222222222: [400, 'Invalid AadhaarId'],
  333333333333: [400, 'Aadhaar is already registered with other numbers.'],
  444444444444: [500, 'Please try again after some time.'],
};
const NUMBER_OF_A_MINOR = '555555555555';

const UPLOAD = {
  frontImage: { filename: filledText, type: /^image\//, size: satisfying('above zero', (size) => size > 0) },
  cardType: oneOf('PAN', 'AADHAAR', 'VOTERID', 'DRIVING_LICENSE'),
};

/** A refusal is an ordinary answer whose status is false. */
function verdict(player, objection) {
  player.profile.isKycVerified = !objection;
  return { status: !objection, message: objection || 'KYC verified' };
}

export function addIdentity(sandbox) {
  const { api, hints } = sandbox;
  const random = sandbox.random.fork('identity');
  hints.push(`The Aadhaar one-time password is ${AADHAAR_PASSWORD}.`);

  api.post('/users/aadhaar-kyc', { body: { aadhaarId: /^[2-9]\d{11}$/ } }, ({ player, body: { aadhaarId } }) => {
    if (REFUSED_NUMBERS[aadhaarId]) throw new Refusal(...REFUSED_NUMBERS[aadhaarId]);
    player.aadhaarCheck = { aadhaarId, clientId: `aadhaar_${random.id(16)}` };
    return { clientId: player.aadhaarCheck.clientId };
  });

  api.post('/users/aadhaar-otp-verify', { body: { otp: /^\d{6}$/, clientId: filledText } }, ({ player, body }) => {
    if (body.clientId !== player.aadhaarCheck?.clientId) throw new Refusal(400, 'Unknown client id');
    if (body.otp !== AADHAAR_PASSWORD) return verdict(player, 'Invalid OTP');
    return verdict(player, player.aadhaarCheck.aadhaarId === NUMBER_OF_A_MINOR && 'User is under age 18');
  });

  api.post('/users/upload-kyc', { form: UPLOAD }, ({ player, body }) =>
    verdict(player, body.frontImage.size < MIN_PICTURE_BYTES && 'Wrong Image'),
  );
}
